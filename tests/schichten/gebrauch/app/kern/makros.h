// clang-format off
#define EINSTELLUNG 1
