// Rac.h under a later standard, with standard headers after it: the mixed
// operators' conditions must not ask numeric_limits about other types.
// Building this file is the test.
#include "Rac.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>

static_assert(Rac(3) == 3);
static_assert(!std::is_convertible_v<std::string, Rac>);
