#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <variant>

// The numbers of the forms layer: a number that knows which type it holds, the conversions between
// numbers and caption texts, and the checked arithmetic the windows count and score with.
namespace forms {

struct Empty {
    friend bool operator==(Empty, Empty) { return true; }
};

// A general number: it holds none until it is first given one, from then on a 16-bit integer, a
// 32-bit integer or a double, and it knows which.
class Numeric final {
public:
    Numeric() = default;
    explicit Numeric(std::int16_t value) : m_value(value) {}
    explicit Numeric(std::int32_t value) : m_value(value) {}
    explicit Numeric(double value) : m_value(value) {}

    bool isEmpty() const { return std::holds_alternative<Empty>(m_value); }
    bool isInt16() const { return std::holds_alternative<std::int16_t>(m_value); }
    bool isInt32() const { return std::holds_alternative<std::int32_t>(m_value); }
    bool isDouble() const { return std::holds_alternative<double>(m_value); }

    // The value as a double, whatever its type (empty is 0).
    double toDouble() const;

    friend bool operator==(const Numeric &, const Numeric &) = default;

private:
    std::variant<Empty, std::int16_t, std::int32_t, double> m_value;
};

// Sum and difference: a double operand makes a double; otherwise the wider integer type, widened
// once more (16 to 32 bits, 32 bits to double) where the exact result does not fit. Empty counts as a 16-bit 0.
Numeric add(const Numeric &left, const Numeric &right);
Numeric subtract(const Numeric &left, const Numeric &right);

// Both operands rounded half to even to 32-bit integers, the quotient truncated toward zero.
// An operand out of range, or a quotient that does not fit, is the overflow stop; a zero divisor stops too.
Numeric integerDivide(const Numeric &dividend, const Numeric &divisor);

// Numbers from 0 up get a blank where the sign would go (" 0", " 12"); negative ones their minus ("-1").
QString numberToText(std::int64_t value);
QString numberToText(const Numeric &value);

// Leading blanks skipped, then the decimal number that follows read as a double; no number gives 0.
// A number too large for a double is the overflow stop.
double textToNumber(const QString &text);

// Half to even; a value outside the 16-bit range (or not a number) is the overflow stop.
std::int16_t roundToInt16(double value);

// The 16-bit addition that traps overflow: no value when the exact sum does not fit.
std::optional<std::int16_t> checkedAdd16(std::int16_t left, std::int16_t right);

// Stops the program, showing the message of the run-time error. Never returns.
enum class RunTimeError { Overflow, DivisionByZero };
[[noreturn]] void stop(RunTimeError error);

using StopHandler = void (*)(RunTimeError);
// Tests put a handler here that throws, so a stop can be observed; the handler must not return.
// Returns the previous handler. Null restores the default (message box, then exit with status 1).
StopHandler setStopHandler(StopHandler handler);

QString runTimeErrorMessage(RunTimeError error);

} // namespace forms
