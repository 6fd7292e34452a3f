#include "society/quest.h"

quest_status_record quest_status = {};
