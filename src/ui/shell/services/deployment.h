// The addresses that whoever publishes the game fills in, from the resource "Deployment".
#pragma once

#include <string>

namespace Quenvarrith {

struct Deployment {
    /// Holds the terms and the privacy policy when there is no server.
    std::string WebSite;
    std::string SupportEmail;
    /// Shown in an empty e-mail box.
    std::string SampleEmail;

    static const Deployment& Current();

    template <class F>
    void Fields(F& f) {
        f("WebSite", WebSite);
        f("SupportEmail", SupportEmail);
        f("SampleEmail", SampleEmail);
    }
};

} // namespace Quenvarrith
