#include "recalcpower.h"
