// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace measures {

enum class Operation : unsigned char { Add, Subtract, Multiply, Divide };

// One operation of a chain and its constant.
struct Step {
    Operation operation;
    double constant;
};

namespace chain_detail {
// Called only where a chain's text is malformed: a call to a function that
// is not constexpr stops the compiler at the chain.
void malformedChain(const char* reason);
} // namespace chain_detail

// A computation as a unit table writes it: the letter v (the number read)
// or b (the value in the base unit), then operations with constants, carried
// out strictly from left to right: "v * 0.044 * 288 * 32 / 1000". An opening
// parenthesis may stand only before the letter, so that a group holds a
// beginning of the chain and changes nothing of the order: "(v - 32) * 5 / 9".
//
// The text is read when the program is compiled; one that is not a chain
// does not compile. Each constant is the double nearest to the decimal as
// written: its digits, at most 2^53 and with at most 22 after the point, are
// a whole number that one correctly rounded division by a power of ten, both
// exact, takes to that double.
class Chain {
  public:
    static constexpr std::size_t maxSteps = 10;

    consteval Chain(const char* text) : text_(text) {
        std::size_t at = 0;
        int open = 0;
        skipSpaces(at);
        while (at < text_.size() && text_[at] == '(') {
            ++open;
            ++at;
            skipSpaces(at);
        }
        if (at >= text_.size() || (text_[at] != 'v' && text_[at] != 'b'))
            chain_detail::malformedChain("a chain starts with v or b");
        ++at;
        for (skipSpaces(at); at < text_.size(); skipSpaces(at)) {
            if (text_[at] == ')') {
                if (--open < 0) chain_detail::malformedChain("a parenthesis closes that was not opened");
                ++at;
                continue;
            }
            const Operation operation = operationAt(at++);
            skipSpaces(at);
            if (count_ == maxSteps) chain_detail::malformedChain("more steps than maxSteps");
            steps_[count_++] = {operation, constantAt(at)};
        }
        if (open != 0) chain_detail::malformedChain("a parenthesis is not closed");
    }

    constexpr double operator()(double value) const {
        for (std::size_t step = 0; step < count_; ++step) {
            const double constant = steps_[step].constant;
            switch (steps_[step].operation) {
            case Operation::Add:
                value = value + constant;
                break;
            case Operation::Subtract:
                value = value - constant;
                break;
            case Operation::Multiply:
                value = value * constant;
                break;
            case Operation::Divide:
                value = value / constant;
                break;
            }
        }
        return value;
    }

    constexpr std::string_view text() const { return text_; }
    constexpr std::span<const Step> steps() const { return {steps_.data(), count_}; }

  private:
    consteval void skipSpaces(std::size_t& at) const {
        while (at < text_.size() && text_[at] == ' ')
            ++at;
    }

    consteval Operation operationAt(std::size_t at) const {
        switch (text_[at]) {
        case '+':
            return Operation::Add;
        case '-':
            return Operation::Subtract;
        case '*':
            return Operation::Multiply;
        case '/':
            return Operation::Divide;
        }
        chain_detail::malformedChain("an operation is one of + - * /");
        return Operation::Add;
    }

    consteval double constantAt(std::size_t& at) const {
        std::uint64_t digits = 0;
        int digitCount = 0;
        int fractionDigits = 0;
        bool point = false;
        for (; at < text_.size() && ((text_[at] >= '0' && text_[at] <= '9') || text_[at] == '.'); ++at) {
            if (text_[at] == '.') {
                if (point) chain_detail::malformedChain("a constant has one decimal point");
                point = true;
                continue;
            }
            const auto digit = static_cast<std::uint64_t>(text_[at] - '0');
            if (digits > ((std::uint64_t{1} << 53) - digit) / 10)
                chain_detail::malformedChain("a constant has more digits than a double holds exactly");
            digits = digits * 10 + digit;
            ++digitCount;
            fractionDigits += point ? 1 : 0;
        }
        if (digitCount == 0) chain_detail::malformedChain("an operation takes a constant");
        if (fractionDigits > 22) chain_detail::malformedChain("a constant has more than 22 decimals");
        double scale = 1;
        for (int i = 0; i < fractionDigits; ++i)
            scale *= 10;
        return static_cast<double>(digits) / scale;
    }

    std::string_view text_;
    std::array<Step, maxSteps> steps_{};
    std::size_t count_ = 0;
};

} // namespace measures
