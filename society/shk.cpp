// Shops and shopkeepers: the bill, prices, entering and leaving, paying, damage and theft.
#include "society/shk.h"

object *billobjs = nullptr;
