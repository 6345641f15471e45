// Temporary: gives the plot library a source until its routines are written.
#include "hpgl/Hpgl.h"
