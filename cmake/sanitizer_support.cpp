// Linked into every sanitized program.

// The graphics driver keeps a few allocations in its globals. Were it unloaded, they would be reported as
// leaks, and in a module that no suppression can name.
extern "C" int dlclose(void*) {
    return 0;
}
