// clang-format off
#pragma once
#include "catalogue/liste.h"
