/*
 * Wraps a CLI11 parser. Flags and options are first bound to the caller's variables, and `Parse`
 * then fills them in, so those variables must stay alive until it returns.
 */
#include "platform/engine/command_line.h"

#include <CLI/CLI.hpp>

#include "platform/device/device.h"

struct CommandLine::Parser : CLI::App {
    using App::App;
};

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser(std::make_unique<Parser>(description, program)) {
    parser->set_version_flag("--version", program + ' ' + Device::AppVersion());
    parser->failure_message([program](const CLI::App*, const CLI::Error& error) {
        return program + ": " + error.what() + " (try --help)\n";
    });
}

// Defined here, where `Parser` is complete, because the `unique_ptr` must be able to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    parser->add_flag(name, value, help);
}

void CommandLine::Option(const std::string& name, std::string& value, const std::string& help) {
    parser->add_option(name, value, help);
}

void CommandLine::Option(const std::string& name, unsigned& value, const std::string& help) {
    parser->add_option(name, value, help);
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
    try {
        parser->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help and --version too, with code 0. `exit` prints the text, and
        // every other code becomes 2.
        return parser->exit(error) == 0 ? 0 : 2;
    }
}
