#include "recalcwindings.h"
