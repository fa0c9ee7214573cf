// The class a data member belongs to, told by a pointer to the member. The
// comparer tables and the rules key table are both built from member
// pointers such as &WeaponRecord::Damage, and both find the record (and so
// the block of the settings record) that a row reads this way.
#pragma once

namespace kestrune {

template <class>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
    using Record = R;
};

// The class holding `Member`: RecordOf<&WeaponRecord::Damage> is WeaponRecord.
template <auto Member>
using RecordOf = typename MemberOf<decltype(Member)>::Record;

} // namespace kestrune
