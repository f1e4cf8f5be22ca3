// Resource identifiers shared by the program's resource script and the window that loads them;
// plain macros, since the resource compiler reads this file too.
#pragma once

#define KARTINI_ICON_ID 1
