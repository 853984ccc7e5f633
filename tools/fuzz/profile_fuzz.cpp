// Fuzzes the profile reader: the input is a .tvp file, opened as the profile list
// opens one. Whatever it read must save under its own name and read back the
// same, or fail to save with a message naming the file.

#include <cstdint>

#include "core/forms.h"
#include "fuzz_support.h"

using namespace tavro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static fuzz::ProgramUnderTest under;
    under.reset();
    std::string path = under.place("fuzzed.tvp", data, size);
    Program &program = under.program;
    if (!program.profiles.openProfile(path))
        fuzz::broken("an existing profile file is read");
    if (!under.desktop.messages.empty())
        fuzz::broken("reading a profile shows no message");

    std::string buffer = program.profiles.makeProfileBuffer();
    std::string name = program.profile.prof_name;
    if (!isValidProfileName(name))
        return 0;
    if (!program.profiles.saveProfile(name)) {
        // A name longer than the disk allows, say: the message names the file.
        if (under.desktop.lastMessage().find(program.profiles.pathOf(name)) == std::string::npos)
            fuzz::broken("a profile that cannot be saved gets a message naming its file");
        return 0;
    }
    std::string saved = program.profiles.pathOf(name);
    Profile before = program.profile;
    if (!program.profiles.openProfile(saved))
        fuzz::broken("a saved profile opens");
    std::remove(saved.c_str());
    if (program.profiles.makeProfileBuffer() != buffer)
        fuzz::broken("a saved profile reads back unchanged");
    return 0;
}
