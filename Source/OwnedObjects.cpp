// Header-only helpers; this unit keeps the pair complete.
#include "OwnedObjects.h"
