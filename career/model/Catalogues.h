#pragma once
// Moved to common/: the car editor shares it with the career.
#include "common/Catalogues.h"
