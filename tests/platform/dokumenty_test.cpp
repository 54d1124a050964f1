/*
 * Checks that the ending of a file's name decides whether it may be opened, with letter case
 * ignored and only the last extension counting, so "/t/a.txt.sh" is refused.
 */
#include "platform/dokumenty.h"

#include <gtest/gtest.h>

namespace narvoA {
namespace {

TEST(Dokumenty, OnlyPlainDocumentsMayGoToTheDesktop)
{
    struct {
        const char* sciezka;
        bool dozwolony;
    } przypadki[] = {
        {"/t/lekcja.txt", true}, {"/t/LEKCJA.TXT", true}, {"/t/a.htm", true},  {"/t/a.Html", true},
        {"/t/a.pdf", true},      {"/t/run.sh", false},    {"/t/a.exe", false}, {"/t/a.txt.sh", false},
        {"/t/txt", false},       {"/t.txt/run", false},   {"/t/a.chm", false}, {"/t/a.desktop", false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(DokumentDozwolony(p.sciezka), p.dozwolony) << p.sciezka;
    // Opening applies the same rule and reports a refusal as false.
    EXPECT_FALSE(OtworzDokument("/t/run.sh"));
}

}  // namespace
}  // namespace narvoA
