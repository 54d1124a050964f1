/*
 * Keeps one replaceable function for message boxes, created empty on first use, so a box requested
 * before any installation is silently dropped.
 */
#include "engine/komunikat.h"

#include <utility>

namespace narvoA {

namespace {
PokazywanieKomunikatu& Pokazywanie()
{
    static PokazywanieKomunikatu f;
    return f;
}
}  // namespace

PokazywanieKomunikatu UstawPokazywanieKomunikatu(PokazywanieKomunikatu f)
{
    return std::exchange(Pokazywanie(), std::move(f));
}

void PokazKomunikat(const std::string& tekst, IkonaKomunikatu ikona, const std::string& tytul)
{
    if (const auto& f = Pokazywanie()) f(tekst, ikona, tytul);
}

}  // namespace narvoA
