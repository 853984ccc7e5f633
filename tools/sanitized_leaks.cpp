// Memory that the libraries under the program keep until the process ends, which the
// leak check at the exit of the sanitized tools (the random-use driver, the fuzz
// targets) leaves out: the font library's caches, and the list of locale folders that
// the C library makes from LOCPATH when the toolkit sets the locale at start.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:argz_add_sep\n";
}
