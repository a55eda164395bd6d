#pragma once

#include <utility>

// The program's replaceable services: message boxes, the password prompt,
// the desktop shell, the page engine runner, where the engine library lies
// and how the program ends. Each is an interface; the application installs
// the real one at start-up and tests install stand-ins, always for a scope:
// the service installed before comes back when the installer goes away.
//
//     ScriptedMessages messages;
//     Installed<MessagePresenter> installed(&messages);
//     ... Current<MessagePresenter>() is &messages here ...
//
// Everything runs on the interface thread; the slots are not synchronised.
namespace services_detail
{
template <class Service> Service*& slot()
{
    static Service* installed = nullptr;
    return installed;
}
} // namespace services_detail

// The installed service, or nullptr when none is.
template <class Service> Service* Current()
{
    return services_detail::slot<Service>();
}

// The installed service, or fallback when none is.
template <class Service> Service& CurrentOr(Service& fallback)
{
    Service* installed = Current<Service>();
    return installed ? *installed : fallback;
}

template <class Service> class Installed
{
public:
    explicit Installed(Service* service)
        : m_previous(std::exchange(services_detail::slot<Service>(), service))
    {
    }
    ~Installed() { services_detail::slot<Service>() = m_previous; }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

private:
    Service* m_previous;
};
