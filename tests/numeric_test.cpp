/*
 * Qt Test cases for the forms numeric helpers: the Numeric type with its empty, 16-bit, 32-bit and
 * double kinds, text conversion both ways, rounding half to even, widening arithmetic, integer
 * division, checked 16-bit addition and the stop on run-time errors. initTestCase routes stops to
 * fixture::throwStop, so a case that must stop catches fixture::Stopped and checks its error. The
 * one exception is a child copy of this binary started by theStopEndsTheProcess, where the
 * program's own stop must end the process. Each _data slot fills rows that the slot of the same
 * name fetches one by one.
 */
#include "forms/numeric.h"
#include "quiz_fixture.h"

#include <QProcess>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <limits>

using forms::Numeric;
using forms::RunTimeError;

// Registered so they can serve as QTest column types.
Q_DECLARE_METATYPE(Numeric)
Q_DECLARE_METATYPE(RunTimeError)

namespace {

enum class Type { Empty, Int16, Int32, Double };

// The kinds are checked in this order; a value that claims none of them, such as a
// default-constructed Numeric, counts as Empty.
Type typeOf(const Numeric &value)
{
    if (value.isInt16())
        return Type::Int16;
    if (value.isInt32())
        return Type::Int32;
    if (value.isDouble())
        return Type::Double;
    return Type::Empty;
}

// These make each row state its operand's kind explicitly.
Numeric i16(int value) { return Numeric(std::int16_t(value)); }
Numeric i32(int value) { return Numeric(std::int32_t(value)); }
Numeric dbl(double value) { return Numeric(value); }

} // namespace

// Needed for addColumn<Type> in addAndSubtract_data.
Q_DECLARE_METATYPE(Type)

class NumericTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet("QUIZ_STOP_CHILD")) {
            // The child of theStopEndsTheProcess: the real stop, as the program has it.
            forms::roundToInt16(40000.0);
            // An exit code of 0 here would make the parent's exit-code check fail.
            std::_Exit(0); // not reached when the stop works
        }
        // From here on a stop throws instead of ending the process, which the catch blocks below
        // rely on.
        forms::setStopHandler(fixture::throwStop);
    }

    // An overflow ends the program with a failure status rather than carrying on.
    void theStopEndsTheProcess()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUIZ_STOP_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        // Merged channels let readAll see the stop message whichever stream it is written to.
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("checkedAdd16")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // A normal exit with code 1 distinguishes the stop from a crash or a signal.
        QCOMPARE(child.exitCode(), 1);
        QVERIFY(QString::fromUtf8(child.readAll()).contains(forms::runTimeErrorMessage(RunTimeError::Overflow)));
    }

    void numberToText_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("text");
        // Zero and positive numbers get a leading blank where the sign goes, and negatives get a
        // minus. Each row is checked both through the qint64 overload and through an Int32
        // Numeric.
        QTest::newRow("zero has a blank for its sign") << qint64(0) << " 0";
        QTest::newRow("count") << qint64(12) << " 12";
        QTest::newRow("largest count") << qint64(32767) << " 32767";
        QTest::newRow("negative has no blank") << qint64(-1) << "-1";
        QTest::newRow("lowest score") << qint64(-81912) << "-81912";
        QTest::newRow("32-bit minimum") << qint64(std::numeric_limits<std::int32_t>::min()) << "-2147483648";
    }
    void numberToText()
    {
        QFETCH(qint64, value);
        QFETCH(QString, text);
        QCOMPARE(forms::numberToText(value), text);
        QCOMPARE(forms::numberToText(i32(int(value))), text);
    }

    void numberToTextOfADouble()
    {
        // A whole double prints without a fraction, and an empty Numeric prints as zero.
        QCOMPARE(forms::numberToText(dbl(3.0)), " 3");
        QCOMPARE(forms::numberToText(dbl(-2.5)), "-2.5");
        QCOMPARE(forms::numberToText(Numeric()), " 0");
    }

    void textToNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        // Leading blanks and tabs are skipped and the longest leading number is read, with the
        // rest ignored. Text with no number gives 0.
        QTest::newRow("a count as written") << " 3" << 3.0;
        QTest::newRow("several leading blanks") << "   17" << 17.0;
        QTest::newRow("leading tab") << "\t4" << 4.0;
        QTest::newRow("negative") << "-1" << -1.0;
        QTest::newRow("explicit plus") << "+7" << 7.0;
        QTest::newRow("fraction") << " 1.5" << 1.5;
        QTest::newRow("fraction without integer part") << ".25" << 0.25;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("exponent with sign") << "25E-1" << 2.5;
        // The exponent is read only with digits, so "12e" stops after 12.
        QTest::newRow("incomplete exponent is not read") << "12e" << 12.0;
        QTest::newRow("trailing text is ignored") << " 12abc" << 12.0;
        QTest::newRow("number stops at a blank") << "1 2" << 1.0;
        QTest::newRow("empty caption") << "" << 0.0;
        QTest::newRow("only blanks") << "   " << 0.0;
        QTest::newRow("one question mark") << "?" << 0.0;
        QTest::newRow("three question marks") << "???" << 0.0;
        QTest::newRow("lone sign") << "-" << 0.0;
        QTest::newRow("lone point") << "." << 0.0;
        // Underflow gives 0, while overflow stops, as the next test shows.
        QTest::newRow("vanishingly small") << "1e-400" << 0.0;
        QTest::newRow("no inf spelled out") << "inf" << 0.0;
        QTest::newRow("no hex") << "0x10" << 0.0;
    }
    void textToNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        QCOMPARE(forms::textToNumber(text), number);
    }

    void textToNumberTooLargeStops()
    {
        QVERIFY_THROWS_EXCEPTION(fixture::Stopped, forms::textToNumber(QStringLiteral("1e400")));
    }

    void roundToInt16_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        // Ties go to the even neighbour in both directions.
        QTest::newRow("half down to even 0") << 0.5 << 0;
        QTest::newRow("half up to even 2") << 1.5 << 2;
        QTest::newRow("half down to even 2") << 2.5 << 2;
        QTest::newRow("negative half to even 0") << -0.5 << 0;
        QTest::newRow("negative half to even -2") << -1.5 << -2;
        QTest::newRow("below half") << 2.49 << 2;
        QTest::newRow("above half") << 2.51 << 3;
        QTest::newRow("top of range") << 32767.0 << 32767;
        QTest::newRow("rounds down into range") << 32767.4 << 32767;
        // -32768.5 ties to the even -32768, which is still in range.
        QTest::newRow("bottom half rounds to even in range") << -32768.5 << -32768;
    }
    void roundToInt16()
    {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QCOMPARE(int(forms::roundToInt16(value)), rounded);
    }

    void roundToInt16OutOfRangeStops_data()
    {
        QTest::addColumn<double>("value");
        // 32767.5 ties to the even 32768, one past the top.
        QTest::newRow("half above the top rounds out") << 32767.5;
        QTest::newRow("above") << 40000.0;
        QTest::newRow("below") << -32769.0;
        // NaN and infinity also stop, with the same Overflow error.
        QTest::newRow("not a number") << std::nan("");
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    }
    void roundToInt16OutOfRangeStops()
    {
        QFETCH(double, value);
        try {
            forms::roundToInt16(value);
            // Reached only when no stop was thrown.
            QFAIL("no stop");
        } catch (const fixture::Stopped &stop) {
            QCOMPARE(stop.error, RunTimeError::Overflow);
        }
    }

    void addAndSubtract_data()
    {
        QTest::addColumn<Numeric>("left");
        QTest::addColumn<Numeric>("right");
        QTest::addColumn<bool>("subtraction");
        QTest::addColumn<Type>("type");
        QTest::addColumn<double>("result");
        // The result takes the wider kind of the two operands. A 16-bit overflow widens to 32 bits
        // and a 32-bit overflow to double, for example 32767 + 1 gives Int32 32768. An empty
        // operand acts as an int16 zero.
        QTest::newRow("double + double") << dbl(3) << dbl(4) << false << Type::Double << 7.0;
        QTest::newRow("double + int16 is double") << dbl(3) << i16(4) << false << Type::Double << 7.0;
        QTest::newRow("int16 - double is double") << i16(20) << dbl(21) << true << Type::Double << -1.0;
        QTest::newRow("int16 + int16 stays int16") << i16(2) << i16(3) << false << Type::Int16 << 5.0;
        QTest::newRow("int16 overflow widens to int32") << i16(32767) << i16(1) << false << Type::Int32 << 32768.0;
        QTest::newRow("int16 underflow widens to int32") << i16(-32768) << i16(1) << true << Type::Int32 << -32769.0;
        QTest::newRow("int16 + int32 is int32") << i16(1) << i32(2) << false << Type::Int32 << 3.0;
        QTest::newRow("int32 overflow widens to double") << i32(2147483647) << i32(1) << false << Type::Double << 2147483648.0;
        QTest::newRow("empty counts as int16 zero") << Numeric() << i16(5) << false << Type::Int16 << 5.0;
        QTest::newRow("empty - empty") << Numeric() << Numeric() << true << Type::Int16 << 0.0;
        // 294903 + 32767 = 327670, which must come back exactly.
        QTest::newRow("largest total stays exact") << dbl(294903) << i16(32767) << false << Type::Double << 327670.0;
    }
    void addAndSubtract()
    {
        QFETCH(Numeric, left);
        QFETCH(Numeric, right);
        QFETCH(bool, subtraction);
        QFETCH(Type, type);
        QFETCH(double, result);
        const Numeric value = subtraction ? forms::subtract(left, right) : forms::add(left, right);
        QCOMPARE(typeOf(value), type);
        QCOMPARE(value.toDouble(), result);
    }

    void integerDivide_data()
    {
        QTest::addColumn<Numeric>("dividend");
        QTest::addColumn<Numeric>("divisor");
        QTest::addColumn<int>("quotient");
        // Both operands are rounded half to even to integers first, then the quotient is truncated
        // toward zero. The result is always Int32, as integerDivide checks.
        QTest::newRow("exact") << dbl(20) << i16(4) << 5;
        QTest::newRow("truncated") << dbl(19) << i16(4) << 4;
        QTest::newRow("negative truncated toward zero, not floored") << dbl(-3) << i16(4) << 0;
        QTest::newRow("-1 / 4 is 0") << dbl(-1) << i16(4) << 0;
        QTest::newRow("-4 / 4") << dbl(-4) << i16(4) << -1;
        QTest::newRow("-5 / 4 is -1") << dbl(-5) << i16(4) << -1;
        QTest::newRow("-8 / 4") << dbl(-8) << i16(4) << -2;
        QTest::newRow("negative divisor") << i16(7) << i16(-2) << -3;
        QTest::newRow("dividend rounded half to even first (2.5 -> 2)") << dbl(2.5) << i16(1) << 2;
        QTest::newRow("dividend rounded half to even first (3.5 -> 4)") << dbl(3.5) << i16(1) << 4;
        // 2.6 rounds to 3, and 9 / 3 gives 3.
        QTest::newRow("divisor rounded before dividing") << dbl(9) << dbl(2.6) << 3;
        // 20 - 327670 = -327650, and -327650 / 4 = -81912.5, truncated toward zero to -81912.
        QTest::newRow("lowest score") << dbl(20 - 327670) << i16(4) << -81912;
        QTest::newRow("empty dividend") << Numeric() << i16(4) << 0;
    }
    void integerDivide()
    {
        QFETCH(Numeric, dividend);
        QFETCH(Numeric, divisor);
        QFETCH(int, quotient);
        const Numeric value = forms::integerDivide(dividend, divisor);
        QCOMPARE(typeOf(value), Type::Int32);
        QCOMPARE(value.toDouble(), double(quotient));
    }

    void integerDivideStops_data()
    {
        QTest::addColumn<Numeric>("dividend");
        QTest::addColumn<Numeric>("divisor");
        QTest::addColumn<RunTimeError>("error");
        QTest::newRow("by zero") << dbl(20) << i16(0) << RunTimeError::DivisionByZero;
        // 0.5 rounds to the even 0, so this is a division by zero.
        QTest::newRow("by a divisor that rounds to zero") << dbl(20) << dbl(0.5) << RunTimeError::DivisionByZero;
        // 3e9 is above the 32-bit maximum of 2147483647.
        QTest::newRow("dividend beyond 32 bits") << dbl(3e9) << i16(4) << RunTimeError::Overflow;
        // -2147483648 / -1 = 2147483648, one past the 32-bit maximum.
        QTest::newRow("quotient beyond 32 bits") << i32(std::numeric_limits<std::int32_t>::min()) << i16(-1) << RunTimeError::Overflow;
    }
    void integerDivideStops()
    {
        QFETCH(Numeric, dividend);
        QFETCH(Numeric, divisor);
        QFETCH(RunTimeError, error);
        try {
            forms::integerDivide(dividend, divisor);
            QFAIL("no stop");
        } catch (const fixture::Stopped &stop) {
            QCOMPARE(stop.error, error);
        }
    }

    void checkedAdd16_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<int>("sum");
        // An empty optional means the sum does not fit; the sum column is read only for rows that
        // fit.
        QTest::newRow("up to the top") << 32766 << 1 << true << 32767;
        QTest::newRow("past the top") << 32767 << 1 << false << 0;
        QTest::newRow("down to the bottom") << -32767 << -1 << true << -32768;
        QTest::newRow("past the bottom") << -32768 << -1 << false << 0;
        QTest::newRow("ordinary") << 0 << 1 << true << 1;
    }
    void checkedAdd16()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(bool, fits);
        QFETCH(int, sum);
        const auto result = forms::checkedAdd16(std::int16_t(left), std::int16_t(right));
        QCOMPARE(result.has_value(), fits);
        if (fits)
            QCOMPARE(int(*result), sum);
    }
};

QTEST_GUILESS_MAIN(NumericTest)
#include "numeric_test.moc"
