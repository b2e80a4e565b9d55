#pragma once
// Identifiers of the program's resources (mimble.rc), shared with the code that loads them.
#define MIMBLE_ICON_ID 1
