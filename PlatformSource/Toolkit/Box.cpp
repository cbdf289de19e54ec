// Box has no behaviour beyond its title; this file anchors its vtable.
#include "Toolkit/Box.h"
