// What a user installs: manual pages, the staged install of a nested build,
// the distribution disk installed with the installer, and the Debian package.
#include "testutil.h"
