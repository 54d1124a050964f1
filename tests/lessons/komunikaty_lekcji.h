#pragma once
// Records the message boxes a lesson window shows, for the time of a test.
#include <string>
#include <vector>

#include "engine/komunikat.h"

namespace narvoA {

class ZapisKomunikatow {
public:
    ZapisKomunikatow()
        : stary_(UstawPokazywanieKomunikatu([this](const std::string& t, IkonaKomunikatu, const std::string&) {
              teksty.push_back(t);
          }))
    {
    }
    ~ZapisKomunikatow() { UstawPokazywanieKomunikatu(stary_); }
    ZapisKomunikatow(const ZapisKomunikatow&) = delete;
    ZapisKomunikatow& operator=(const ZapisKomunikatow&) = delete;

    std::vector<std::string> teksty;

private:
    PokazywanieKomunikatu stary_;
};

}  // namespace narvoA
