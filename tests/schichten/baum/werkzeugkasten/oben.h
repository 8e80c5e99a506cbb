// clang-format off
#pragma once
#include "app/anwendung.h"
