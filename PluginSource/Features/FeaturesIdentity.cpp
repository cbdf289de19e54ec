// What the common library's bundle functions answer in the Features plug-in.
#include "PlugInBundle.h"

const PlugInIdentity& ThisPlugInIdentity() { return kFeaturesPlugInIdentity; }
