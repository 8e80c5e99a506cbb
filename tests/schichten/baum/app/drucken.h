// clang-format off
#pragma once
