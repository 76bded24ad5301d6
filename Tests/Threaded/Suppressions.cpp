// The test server's library comes compiled without the thread sanitizer, which so misses how its function-local
// statics are guarded. The client's threads never run inside that library.

extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so\n";
}
