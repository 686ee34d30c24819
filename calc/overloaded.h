#pragma once

// One lambda a type, for std::visit: a type that none of them takes fails to
// compile at the visit, so every question names each kind it answers for.
template <class... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;
