// Defaults the sanitizer run-times read at start-up; an environment variable
// of the same name (ASAN_OPTIONS, ...) still overrides them for one run.
//
// Every report ends the process with a non-zero exit code, so CTest counts it
// as a failed test: AddressSanitizer and its leak check at exit end it with
// exit code 1, UndefinedBehaviorSanitizer aborts (the build passes
// -fno-sanitize-recover=all).

#define VITKOVED_SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used))

VITKOVED_SANITIZER_HOOK const char* __asan_default_options()
{
    return "halt_on_error=1:exitcode=1:detect_leaks=1:detect_stack_use_after_return=1:"
           "check_initialization_order=1:strict_init_order=1";
}

VITKOVED_SANITIZER_HOOK const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

VITKOVED_SANITIZER_HOOK const char* __lsan_default_options()
{
    return "suppressions=" VITKOVED_LSAN_SUPPRESSIONS;
}
