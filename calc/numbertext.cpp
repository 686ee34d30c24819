#include "numbertext.h"
// TODO(foundation): implement
