/*
 * Defines the single static tolerance object of AcGeContext, built by its default constructor.
 */
#include <quoin/platform/ge/AcGeContext.h>

AcGeTol AcGeContext::gTol;
