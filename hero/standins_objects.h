// Stand-in for the inventory's class headings, until the inventory code is built.
#pragma once

// Heading text of an object class.
const char *let_to_name(int cls, bool unpaid);
