// The page on which the owner puts players on the clean-up list and runs the clean-up.
#pragma once

#include "store/settings/form.h"

namespace xinghe {

void BuildCleanupPage(const Form& page);

}  // namespace xinghe
