/*
 * Keeps the observer list and the list box state. Every change goes through melden, which raises
 * the control's change count and its group count and then tells the observers. A ListBox keeps its
 * selected index inside the list or at -1, and keeps the edit text equal to the selected entry
 * whenever the list or the selection changes.
 */
#include "frame/Steuerelemente.h"

#include <algorithm>

int Steuerelement::beobachten(Beobachter b) {
    // Ids start at 1 and only rise, so an id that was removed is never given to a later observer.
    int id = nächsteId_++;
    beobachter_.emplace_back(id, std::move(b));
    return id;
}

void Steuerelement::nichtMehrBeobachten(int id) {
    std::erase_if(beobachter_, [id](const auto& e) { return e.first == id; });
}

void Steuerelement::melden() {
    ++änderungen_;
    if (gruppe_) ++*gruppe_;
    // Most states have no observer (no view shown): nothing to copy then.
    if (beobachter_.empty()) return;
    // A copy, so an observer may remove itself while being told.
    auto liste = beobachter_;
    for (auto& [id, b] : liste) b(*this);
}

std::string ListBox::ListEntry(int i) const {
    if (i < 0 || i >= ListCount()) return {};
    return list_[static_cast<std::size_t>(i)];
}

void ListBox::AddItem(std::string eintrag) {
    list_.push_back(std::move(eintrag));
    melden();
}

void ListBox::setListEntry(int i, std::string eintrag) {
    if (i < 0 || i >= ListCount() || list_[static_cast<std::size_t>(i)] == eintrag) return;
    list_[static_cast<std::size_t>(i)] = std::move(eintrag);
    if (i == listIndex_) text_ = list_[static_cast<std::size_t>(i)];
    melden();
}

void ListBox::RemoveItem(int i) {
    if (i < 0 || i >= ListCount()) return;
    list_.erase(list_.begin() + i);
    // The selection is dropped only when it now points past the end: with three entries and index
    // 2, removing any entry leaves two entries, so the index becomes -1.
    if (listIndex_ >= ListCount()) listIndex_ = -1;
    melden();
}

void ListBox::Clear() {
    list_.clear();
    listIndex_ = -1;
    melden();
}

void ListBox::setListIndex(int i) {
    // With three entries, -5 or 7 both become -1, which selects nothing.
    if (i < -1 || i >= ListCount()) i = -1;
    setze(listIndex_, i);
    // setze has already told the observers of the index change; a changed edit text is told
    // separately, so one call can tell them twice.
    if (listIndex_ >= 0 && text_ != list_[static_cast<std::size_t>(listIndex_)]) {
        text_ = list_[static_cast<std::size_t>(listIndex_)];
        melden();
    }
}
