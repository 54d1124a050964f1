#pragma once
// The stored compiled formula of an engine: its token string with a version
// that every assignment renews, so that the engine knows its decoded program
// still belongs to the string without comparing texts. Callers read, save and
// restore it as a string.
#include <cstdint>
#include <string>
#include <string_view>

namespace narvoA {

class SkompilowanyWzor {
public:
    SkompilowanyWzor() : wersja_(NowaWersja()) {}
    SkompilowanyWzor& operator=(std::string tekst)
    {
        tekst_ = std::move(tekst);
        wersja_ = NowaWersja();
        return *this;
    }
    operator const std::string&() const { return tekst_; }  // NOLINT(google-explicit-constructor)
    const std::string& str() const { return tekst_; }
    bool empty() const { return tekst_.empty(); }
    void clear() { *this = std::string(); }
    // Two stored strings with one version have one content.
    std::uint64_t Wersja() const { return wersja_; }
    friend bool operator==(const SkompilowanyWzor& a, std::string_view b) { return a.tekst_ == b; }

private:
    static std::uint64_t NowaWersja()
    {
        static std::uint64_t ostatnia = 0;
        return ++ostatnia;
    }
    std::string tekst_;
    std::uint64_t wersja_;
};

}  // namespace narvoA
