#pragma once

#include <array>
#include <functional>
#include <memory>

namespace forms {

class Form;

// The windows of the program, by the names through which the code reaches them.
enum class FormId { Form1 = 1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10, Form11 };
inline constexpr int kFormCount = 11;

inline constexpr FormId formId(int number) { return FormId(number); }
inline constexpr int formNumber(FormId id) { return int(id); }

// Owns the one default instance of every window: created on first use without being loaded,
// kept until the program ends, so a hidden window keeps what its controls hold.
class Registry final {
public:
    using Factory = std::function<std::unique_ptr<Form>(Registry &, FormId)>;
    using EndHandler = std::function<void(int status)>;

    explicit Registry(Factory factory);
    ~Registry();
    Registry(const Registry &) = delete;
    Registry &operator=(const Registry &) = delete;

    // The default instance, created (not loaded) if it does not exist yet.
    Form &instance(FormId id);
    template <class T>
    T &instance(FormId id)
    {
        return dynamic_cast<T &>(instance(id));
    }
    // The instance if it has been created, without creating it.
    Form *existing(FormId id) const;

    // Loads the window if it is not loaded yet, then shows it: modeless and without owner.
    void show(FormId id);

    // Ends the program now: all its windows close, and none of its handlers runs after this.
    void end(int status);
    bool hasEnded() const { return m_ended; }
    // By default the end leaves the event loop with the status; tests record it instead.
    void setEndHandler(EndHandler handler);

private:
    Factory m_factory;
    EndHandler m_endHandler;
    std::array<std::unique_ptr<Form>, kFormCount> m_forms;
    bool m_ended = false;
};

} // namespace forms
