// The notice that names the components whose stored U is not the U their
// layers give (Bauteil::UWeichtAb). Files saved by earlier versions hold
// such components (the U stayed behind when a layer's material was typed by
// its short designation); so does a U the engineer typed over layers on
// purpose. The stored U is what the proofs and printouts use, so nothing is
// changed without her: wherever components come in, she is told at once
// which differ, by how much, and what the editor does with them. A project
// opened (frmZIRVO3801) and a component copied from another project
// (frmBauteil) come here.
#pragma once

#include "components/Bauteile.h"

#include <string>

class Projekt;

// Names, under the file they come from (Pfad; "" for a project without a
// file), every component of the project whose U differs; shows nothing when
// none does.
void UAbweichungenMelden(const std::string& Pfad, const Projekt& projekt);
// The same for a component copied from component quellnummer of the file
// Pfad to number nummer here: the line names both numbers.
void UAbweichungKopieMelden(const std::string& Pfad, int quellnummer, int nummer, const Bauteil& bauteil);
