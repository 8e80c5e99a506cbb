// clang-format off
#pragma once
#include "catalogue/kern/titel.h"
