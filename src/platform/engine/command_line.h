#pragma once

#include <memory>
#include <optional>
#include <string>

/// A program's flags. The variables that it is given are filled in by `Parse`.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    void Flag(const std::string& name, bool& value, const std::string& help);
    /// A name without dashes is a positional argument.
    void Option(const std::string& name, std::string& value, const std::string& help);
    void Option(const std::string& name, unsigned& value, const std::string& help);

    /// The exit code when the program should end here: after --help, --version, or a mistake, named in one line.
    std::optional<int> Parse(int argc, char** argv);

private:
    struct Parser;
    std::unique_ptr<Parser> parser;
};
