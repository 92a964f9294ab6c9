// SPDX-License-Identifier: MIT
// The command line: the program's one switch, and the program's name alone for the toolkit.
#include "toolkit_arguments.h"

#include "user_message.h"

#include <string_view>

ToolkitArguments::ToolkitArguments(int argc, char* argv[])
    : count_(argc > 0 ? 1 : 0), values_{count_ > 0 ? argv[0] : nullptr, nullptr}
{
    bool ignored = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == VoiceSwitch)
            voiceAsked_ = true;
        else
            ignored = true;
    }
    if (ignored)
        TellUser(voiceAsked_ ? "les autres arguments de la ligne de commande sont ignorés."
                             : "les arguments de la ligne de commande sont ignorés.");
}
