#pragma once
// The letters that name segment ends and labelled points. The pool holds the
// 26 letters of the alphabet, lower case while free and upper case while
// taken; ends that meet share one letter, the alphabetically earliest.
#include <string>

#include "common/kolory.h"

namespace narvoA {

class Obiekty;

// Takes the first free letter into `litera` (upper case); with none free the
// argument keeps only its first character.
void WstawLitere(std::string& pula, std::string& litera);
// Two letters one after the other; when the pool runs out an argument gets
// the letter given to the one before it, and both are empty with none free.
void WstawLitery(std::string& pula, std::string& litera1, std::string& litera2);
// Cuts the argument to its first character and frees that letter.
void UsunLitere(std::string& pula, std::string& litera);
// Two letters of one point: the later in the alphabet is freed and takes the
// earlier's value. An empty name takes the other's letter, so that a
// lettered end never loses its letter to an unnamed one.
void ZamienLitery(std::string& pula, std::string& druga, std::string& pierwsza);
// Merges the letters of the segment ends that meet within t (one pair per
// pair of segments and call) and rebuilds SpisOdcinkow.
void UstawLitery(Obiekty& o, double t);

// The one creator of segments: the record at the counter with the given
// style and colour, no attachments and two new letters (none for the
// segments of a table or a fill, z_literami false), merged with the ends it
// meets within t. The new index, or -1 when the list is full.
int NowyOdcinek(Obiekty& o, float x1, float y1, float x2, float y2, int styl, Kolor kolor, double t,
                bool zLiterami = true);

}  // namespace narvoA
