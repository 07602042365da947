// Reading a Direction by its name ("UP"): the reader now sits beside the enum in Direction.h; this
// header stays for the files that name it.
#pragma once

#include "framework/Direction.h"
