// Gives the recorders' meta-object code a home of its own.
#include "support/recorders.h"
