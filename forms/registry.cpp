/*
 * Holds each window's default instance in the slot at its form number minus one, made by the
 * factory on first request. end hides every created window once, then hands the status to the end
 * handler.
 */
#include "forms/registry.h"

#include "forms/form.h"

#include <QCoreApplication>

#include <utility>

namespace forms {

Registry::Registry(Factory factory)
    : m_factory(std::move(factory))
    , m_endHandler([](int status) { QCoreApplication::exit(status); })
{
}

Registry::~Registry() = default;

Form &Registry::instance(FormId id)
{
    auto &slot = m_forms.at(std::size_t(formNumber(id) - 1));
    if (!slot)
        slot = m_factory(*this, id);
    return *slot;
}

Form *Registry::existing(FormId id) const
{
    return m_forms.at(std::size_t(formNumber(id) - 1)).get();
}

void Registry::show(FormId id)
{
    instance(id).show();
}

void Registry::end(int status)
{
    // A second call to end does nothing.
    if (m_ended)
        return;
    m_ended = true;
    for (const auto &form : m_forms) {
        if (form)
            form->hide();
    }
    m_endHandler(status);
}

void Registry::setEndHandler(EndHandler handler)
{
    m_endHandler = std::move(handler);
}

} // namespace forms
