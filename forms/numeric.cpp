/*
 * Gives Numeric its arithmetic, its text conversions and its range-checked rounding, and every
 * failure goes through stop. add and subtract share combine, which turns each side into an Operand
 * and picks the result type. integerDivide, roundToInt16 and checkedAdd16 check ranges, while
 * numberToText and textToNumber convert to and from captions. stop calls any handler set through
 * setStopHandler, then the default, which logs the message, shows a box when a widget application
 * exists, and exits.
 */
#include "forms/numeric.h"

#include <QApplication>
#include <QMessageBox>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

namespace forms {

namespace {

StopHandler g_stopHandler = nullptr;

// Integer operands as they take part in arithmetic: empty is a 16-bit zero.
struct Operand {
    enum class Kind { Int16, Int32, Double } kind;
    double asDouble;
    // Meaningful only for the integer kinds; it stays 0 for Double, whose sums use asDouble
    // instead.
    std::int64_t asInteger;
};

Operand operand(const Numeric &value)
{
    if (value.isDouble())
        return {Operand::Kind::Double, value.toDouble(), 0};
    const auto integer = std::int64_t(value.toDouble());
    return {value.isInt32() ? Operand::Kind::Int32 : Operand::Kind::Int16, double(integer), integer};
}

// sign is +1 or -1. Example: Int16 30000 plus Int16 10000 is 40000, too big for 16 bits, so the
// result is Int32 40000. Int32 2147483647 plus 1 becomes the double 2147483648. Int16 plus Int32
// stays Int32 even when the result is small.
Numeric combine(const Numeric &left, const Numeric &right, int sign)
{
    const Operand a = operand(left);
    const Operand b = operand(right);
    if (a.kind == Operand::Kind::Double || b.kind == Operand::Kind::Double)
        return Numeric(a.asDouble + sign * b.asDouble);
    // Both integral: exact in 64 bits, then kept in the narrowest type the operands allow.
    const std::int64_t exact = a.asInteger + sign * b.asInteger;
    const bool bothInt16 = a.kind == Operand::Kind::Int16 && b.kind == Operand::Kind::Int16;
    if (bothInt16 && exact >= std::numeric_limits<std::int16_t>::min() && exact <= std::numeric_limits<std::int16_t>::max())
        return Numeric(std::int16_t(exact));
    if (exact >= std::numeric_limits<std::int32_t>::min() && exact <= std::numeric_limits<std::int32_t>::max())
        return Numeric(std::int32_t(exact));
    return Numeric(double(exact));
}

std::int32_t roundToInt32(double value)
{
    const double rounded = std::nearbyint(value); // the default rounding mode: half to even
    // The range test is negated so that NaN, which fails every comparison, also stops. Example:
    // 2.5 rounds to 2 and 3.5 rounds to 4.
    if (!(rounded >= double(std::numeric_limits<std::int32_t>::min()) && rounded <= double(std::numeric_limits<std::int32_t>::max())))
        stop(RunTimeError::Overflow);
    return std::int32_t(rounded);
}

[[noreturn]] void defaultStop(RunTimeError error)
{
    const QString message = runTimeErrorMessage(error);
    qCritical("%s", qUtf8Printable(message));
    // Only a widget application can show a box; with a core application or none, the message is
    // only logged.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QMessageBox::critical(nullptr, QCoreApplication::applicationName(), message);
    // Windows and their handlers must not run on after the error: leave without unwinding.
    std::_Exit(1);
}

} // namespace

double Numeric::toDouble() const
{
    return std::visit(
        [](auto value) -> double {
            if constexpr (std::is_same_v<decltype(value), Empty>)
                return 0.0;
            else
                return double(value);
        },
        m_value);
}

Numeric add(const Numeric &left, const Numeric &right)
{
    return combine(left, right, +1);
}

Numeric subtract(const Numeric &left, const Numeric &right)
{
    return combine(left, right, -1);
}

Numeric integerDivide(const Numeric &dividend, const Numeric &divisor)
{
    const std::int64_t a = roundToInt32(dividend.toDouble());
    const std::int64_t b = roundToInt32(divisor.toDouble());
    if (b == 0)
        stop(RunTimeError::DivisionByZero);
    const std::int64_t quotient = a / b; // C++ division truncates toward zero
    // With both operands in 32-bit range, the only quotient that does not fit is the int32 minimum
    // divided by -1, which gives 2147483648.
    if (quotient > std::numeric_limits<std::int32_t>::max())
        stop(RunTimeError::Overflow);
    return Numeric(std::int32_t(quotient));
}

QString numberToText(std::int64_t value)
{
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

QString numberToText(const Numeric &value)
{
    if (!value.isDouble())
        return numberToText(std::int64_t(value.toDouble()));
    const double number = value.toDouble();
    // Printed from the magnitude so the sign slot is filled separately; -0.0 is not below 0 and
    // prints as " 0".
    const QString digits = QString::number(std::fabs(number), 'g', 15);
    return (number < 0 ? QLatin1Char('-') : QLatin1Char(' ')) + digits;
}

double textToNumber(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;

    // Take the longest prefix that is a decimal number: sign, digits, fraction, exponent.
    std::string number;
    const auto digitAt = [&](qsizetype at) { return at < n && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9'); };
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        number += char(text[i++].unicode());
    bool anyDigit = false;
    while (digitAt(i)) {
        number += char(text[i++].unicode());
        anyDigit = true;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        number += '.';
        ++i;
        while (digitAt(i)) {
            number += char(text[i++].unicode());
            anyDigit = true;
        }
    }
    // A sign or point with no digit after it, such as "-." or "abc", is no number and reads as 0.
    if (!anyDigit)
        return 0.0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            exponent += char(text[j++].unicode());
        // An exponent marker without digits is left out, so "12e" and "12e+" both read as 12.
        if (digitAt(j)) {
            while (digitAt(j))
                exponent += char(text[j++].unicode());
            number += exponent;
        }
    }
    // from_chars reads the C form whatever the user's locale, which a caption's number always has.
    const bool negative = number.front() == '-';
    // from_chars does not accept a leading plus, so the sign is stripped and applied afterwards.
    // Example: "  -12.5e3x" collects "-12.5e3", parses 12.5e3 and returns -12500.
    const std::size_t start = (number.front() == '-' || number.front() == '+') ? 1 : 0;
    double value = 0.0;
    const auto [end, status] = std::from_chars(number.data() + start, number.data() + number.size(), value);
    (void)end;
    if (status == std::errc::result_out_of_range) {
        const auto e = number.find('e');
        // Out of range with a negative exponent, as in "1e-400", reads as 0. Anything else out of
        // range, such as "1e400", stops.
        const bool tiny = e != std::string::npos && e + 1 < number.size() && number[e + 1] == '-';
        if (!tiny)
            stop(RunTimeError::Overflow);
        value = 0.0;
    }
    return negative ? -value : value;
}

std::int16_t roundToInt16(double value)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded >= double(std::numeric_limits<std::int16_t>::min()) && rounded <= double(std::numeric_limits<std::int16_t>::max())))
        stop(RunTimeError::Overflow);
    return std::int16_t(rounded);
}

std::optional<std::int16_t> checkedAdd16(std::int16_t left, std::int16_t right)
{
    // Summing in int cannot overflow, since two 16-bit values add to at most 65534 in magnitude.
    const int sum = int(left) + int(right);
    if (sum < std::numeric_limits<std::int16_t>::min() || sum > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return std::int16_t(sum);
}

QString runTimeErrorMessage(RunTimeError error)
{
    switch (error) {
    case RunTimeError::Overflow:
        return QStringLiteral("Ошибка выполнения: переполнение");
    case RunTimeError::DivisionByZero:
        return QStringLiteral("Ошибка выполнения: деление на ноль");
    }
    // Reached only for a value outside the two enumerators, and gives an empty message.
    return {};
}

void stop(RunTimeError error)
{
    // A handler that returns still falls through to defaultStop, so stop never returns either way.
    if (g_stopHandler)
        g_stopHandler(error);
    defaultStop(error);
}

StopHandler setStopHandler(StopHandler handler)
{
    return std::exchange(g_stopHandler, handler);
}

} // namespace forms
