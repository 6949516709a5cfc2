#include <quoin/planar/CGeBorder.h>
