// Preloaded into the sanitizer build's tests: keeps every shared library
// loaded until the process ends, so that the leak checker can still tell
// which library a block it finds at exit belongs to, and the suppressions
// for the system libraries match.
extern "C" int dlclose(void *)
{
    return 0;
}
