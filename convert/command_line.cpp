// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "category.h"
#include "options.h"

#include <charconv>

namespace convert {
namespace {

// Turns the program's arguments into a CommandLine, and two unit names into a UnitPair, or gives a
// Polish message in place of either. parseCommandLine sorts the arguments into options and
// positional ones in a single pass, and checks how they fit together after it. Unit names stay
// plain text there; choosePair looks them up on its own, so a parsed line may still name an
// unknown unit. The helpers that read option values return nothing for bad text, and the caller
// words the message.
bool looksLikeNumber(std::string_view argument) {
    // The size test keeps argument[1] in range. "-5" and "-.5" are numbers; "-,5" is not, and goes
    // on to the option lookup unless it follows "--".
    return argument.size() > 1 && argument[0] == '-' &&
           ((argument[1] >= '0' && argument[1] <= '9') || argument[1] == '.');
}

std::optional<char> delimiterFrom(std::string_view text) {
    if (text == "tab" || text == "\\t") return '\t';
    // The size is in bytes, so a character that takes several in UTF-8 is refused. A quote or a
    // line end would clash with the marks that bound fields and records.
    if (text.size() == 1 && text[0] != '"' && text[0] != '\n' && text[0] != '\r') return text[0];
    return std::nullopt;
}

// The number must fill the whole text: "12x" stops short of the end and gives nothing. So do an
// empty text, a sign, a leading space and a number too large for size_t.
std::optional<std::size_t> wholeNumberFrom(std::string_view text) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// A field's number, from 1, as its index from 0.
std::optional<std::size_t> fieldFrom(std::string_view text) {
    const auto number = wholeNumberFrom(text);
    if (!number || *number == 0) return std::nullopt;
    // "3" gives index 2; zero was turned away above, as it would wrap round to the largest size_t.
    return *number - 1;
}

constexpr unsigned mostThreads = 64;

std::optional<unsigned> threadCountFrom(std::string_view text) {
    const auto count = wholeNumberFrom(text);
    // Compared as size_t, before the cast could cut a large number down to one in range.
    if (!count || *count == 0 || *count > mostThreads) return std::nullopt;
    return static_cast<unsigned>(*count);
}

std::string quoted(std::string_view text) { return "„" + std::string(text) + "”"; }

std::string listed(const std::vector<const NamedUnit*>& units) {
    std::string text;
    for (const NamedUnit* unit : units) {
        if (!text.empty()) text += ", ";
        text += unit->name() + " (" + categoryWord(unit->category) + ")";
    }
    return text;
}

// A pointer returned from here is not null, which choosePair relies on. Candidates are reported
// ahead of similar names, and --list is suggested when there are neither.
std::variant<const NamedUnit*, std::string> chooseUnit(std::string_view name) {
    const Resolution found = resolveUnit(name);
    if (found.unit) return found.unit;
    if (!found.candidates.empty())
        return "jednostka " + quoted(name) + " jest niejednoznaczna: " + listed(found.candidates);
    if (!found.similar.empty())
        return "nieznana jednostka " + quoted(name) + "; możliwe: " + listed(found.similar);
    return "nieznana jednostka " + quoted(name) + "; jednostki wymienia --list";
}

} // namespace

std::string categoryWord(int category) {
    const measures::Category* row = measures::categoryFor(category);
    std::string word = row ? std::string(row->polishNames.name) : std::string();
    // Lowers an ASCII capital and leaves other bytes alone; an unknown category has given an empty
    // word, hence the test before word[0].
    if (!word.empty() && word[0] >= 'A' && word[0] <= 'Z') word[0] = static_cast<char>(word[0] - 'A' + 'a');
    return word;
}

std::variant<CommandLine, std::string> parseCommandLine(std::span<const std::string_view> arguments) {
    CommandLine line;
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        if (optionsEnded || !argument.starts_with('-') || argument == "-" || looksLikeNumber(argument)) {
            positional.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // "--name=value" or "--name value".
        const std::size_t equals = argument.find('=');
        // "--field=3" splits into "--field" and "3". Without "=", substr takes the whole argument;
        // "--field=" has a value, though an empty one.
        const std::string_view name = argument.substr(0, equals);
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) value = argument.substr(equals + 1);
        // Moves `at` on when the value is the next argument, so that the loop does not read it
        // again; call it once per option. The next argument is taken even when it starts with "-".
        const auto takeValue = [&]() -> std::optional<std::string_view> {
            if (value) return value;
            if (at + 1 < arguments.size()) return arguments[++at];
            return std::nullopt;
        };
        const OptionSpec* option = optionNamed(name);
        if (!option) return "nieznana opcja " + std::string(argument);
        if (option->argument.empty() && value)
            return "opcja " + std::string(name) + " nie przyjmuje wartości";
        switch (option->id) {
        case OptionId::Help:
            line.action = CommandLine::Action::Help;
            break;
        case OptionId::Version:
            line.action = CommandLine::Action::Version;
            break;
        case OptionId::List:
            line.action = CommandLine::Action::List;
            break;
        case OptionId::Names:
            line.action = CommandLine::Action::Names;
            break;
        case OptionId::Append:
            line.batch.append = true;
            break;
        case OptionId::Header:
            line.batch.header = true;
            break;
        case OptionId::Strict:
            line.batch.strict = true;
            break;
        case OptionId::AsWindow:
            line.batch.asWindow = true;
            break;
        case OptionId::Field: {
            const auto given = takeValue();
            const auto field = given ? fieldFrom(*given) : std::nullopt;
            if (!field) return "--field wymaga numeru pola od 1 w górę";
            line.batch.field = field;
            break;
        }
        case OptionId::Delimiter: {
            const auto given = takeValue();
            const auto delimiter = given ? delimiterFrom(*given) : std::nullopt;
            if (!delimiter) return "--delimiter wymaga jednego znaku (albo „tab”), innego niż cudzysłów";
            line.batch.delimiter = *delimiter;
            break;
        }
        case OptionId::Threads: {
            const auto given = takeValue();
            const auto count = given ? threadCountFrom(*given) : std::nullopt;
            if (!count) return "--threads wymaga liczby od 1 do " + std::to_string(mostThreads);
            line.threads = count;
            break;
        }
        case OptionId::Separator: {
            const auto given = takeValue();
            if (!given || (*given != "." && *given != ",")) return "--separator przyjmuje „.” albo „,”";
            line.separator = std::string(*given);
            break;
        }
        }
    }
    // Help and the other actions that convert nothing need no units, so they return before the
    // checks below. A bad option anywhere on the line has already been refused.
    if (line.action != CommandLine::Action::Convert) return line;
    if (positional.size() < 2) return "podaj jednostkę źródłową i docelową";
    line.from = positional[0];
    line.to = positional[1];
    line.numbers.assign(positional.begin() + 2, positional.end());
    const BatchOptions& batch = line.batch;
    // Checked after the loop, since --field may come after --append or --header.
    if (!batch.field && (batch.append || batch.header)) return "--append i --header działają tylko z --field";
    if (batch.field && !line.numbers.empty()) return "z --field liczby czyta się z wejścia, nie z argumentów";
    return line;
}

std::variant<UnitPair, std::string> choosePair(std::string_view from, std::string_view to) {
    const auto source = chooseUnit(from);
    // The source is settled first: when both names are wrong, the message is about the source.
    if (const auto* message = std::get_if<std::string>(&source)) return *message;
    const auto target = chooseUnit(to);
    if (const auto* message = std::get_if<std::string>(&target)) return *message;
    const NamedUnit* a = std::get<const NamedUnit*>(source);
    const NamedUnit* b = std::get<const NamedUnit*>(target);
    // Conversion's constructor throws on units of two categories, so the mismatch is caught here
    // as a message.
    if (a->category != b->category)
        return "jednostki różnych kategorii: " + a->name() + " (" + categoryWord(a->category) + ") i " +
               b->name() + " (" + categoryWord(b->category) + ")";
    return UnitPair{a, b};
}

} // namespace convert
