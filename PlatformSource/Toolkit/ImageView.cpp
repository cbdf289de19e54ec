// ImageView has no behaviour beyond its image; this file anchors its vtable.
#include "Toolkit/ImageView.h"
