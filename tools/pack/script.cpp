/*
 * Runs the kit's init.lua in a fresh Lua state and returns its result as JSON. Before that,
 * run_source puts each C++ function into the global table "native" as a closure over call_native,
 * which converts the argument and the answer on each call. read_value and read_table turn Lua
 * values into JSON by calling each other, and push_value goes the other way.
 */
#include "tools/pack/script.hpp"

#include <lua.hpp>
#include <set>

#include "platform/format/handle.hpp"

namespace tamsel::pack {
namespace {

json read_value(lua_State* lua, int index);

/// A table without named keys is a list.
json read_table(lua_State* lua, int index) {
    // Each level of nesting keeps a key and a value on the stack while the next is read, so room
    // is asked for first.
    luaL_checkstack(lua, 4, "tables nest too deeply");
    json named = json::object();
    // lua_next needs the previous key on top, so only the value is popped. The index must count
    // from the bottom, since pushes would shift a relative one; that is why lua_gettop is passed
    // on.
    for (lua_pushnil(lua); lua_next(lua, index) != 0; lua_pop(lua, 1)) {
        // Tests the type first, because lua_tostring would turn a number key into a string in
        // place and confuse lua_next.
        if (lua_type(lua, -2) == LUA_TSTRING) {
            named[lua_tostring(lua, -2)] = read_value(lua, lua_gettop(lua));
        }
    }
    // One named key is enough to drop the unnamed items: {1, 2, a = 3} becomes {"a": 3}. An empty
    // table becomes an empty list.
    if (!named.empty()) {
        return named;
    }
    json list = json::array();
    // Stops at the first nil, so {1, nil, 3} gives only [1].
    for (lua_Integer i = 1; lua_rawgeti(lua, index, i) != LUA_TNIL; ++i, lua_pop(lua, 1)) {
        list.push_back(read_value(lua, lua_gettop(lua)));
    }
    // The nil that ended the loop is still on the stack.
    lua_pop(lua, 1);
    return list;
}

json read_value(lua_State* lua, int index) {
    switch (lua_type(lua, index)) {
        case LUA_TBOOLEAN:
            return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER:
            return lua_tonumber(lua, index);
        case LUA_TSTRING:
            return lua_tostring(lua, index);
        case LUA_TTABLE:
            return read_table(lua, index);
        default:
            // Nil, a function or a missing argument becomes null.
            return nullptr;
    }
}

// Takes numbers, strings, arrays and objects, and leaves one new value on top of the stack.
void push_value(lua_State* lua, const json& value) {
    if (value.is_number()) {
        lua_pushnumber(lua, value.get<double>());
    } else if (value.is_string()) {
        lua_pushstring(lua, value.get_ref<const std::string&>().c_str());
    } else {
        lua_newtable(lua);
        lua_Integer position = 0;
        for (const auto& [key, item] : value.items()) {
            push_value(lua, item);
            // The item lies on top and its table just below, at -2. Lua lists start at 1, hence
            // the increment before use.
            value.is_array() ? lua_rawseti(lua, -2, ++position)
                             : lua_setfield(lua, -2, key.c_str());
        }
    }
}

int call_native(lua_State* lua) {
    const auto& function = *static_cast<const native_functions::mapped_type*>(
        lua_touserdata(lua, lua_upvalueindex(1)));
    try {
        push_value(lua, function(read_value(lua, 1)));
        return 1;
    } catch (const std::exception& error) {
        // Lua copies the text, so it outlives the exception.
        lua_pushstring(lua, error.what());
    }
    return lua_error(lua);  // jumps, so it comes only when every C++ object here is gone
}

/// "base.nodes" for base/nodes.lua, and so on.
json modules_in(const std::filesystem::path& kit) {
    // A set, because directories are read in no fixed order and the kit should get the same list
    // each time.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kit)) {
        // Leaves out files directly in the kit folder, among them init.lua, which run_source loads
        // itself.
        if (entry.path().extension() == ".lua" && entry.path().parent_path() != kit) {
            std::string name = entry.path().lexically_relative(kit).replace_extension();
            std::ranges::replace(name, '/', '.');
            names.insert(name);
        }
    }
    return names;
}

}  // namespace

json run_source(const std::filesystem::path& kit, const std::filesystem::path& source,
                const std::string& unit_name, const native_functions& natives) {
    const handle<lua_State, lua_close> state(luaL_newstate());
    lua_State* lua = state.get();
    luaL_openlibs(lua);

    lua_newtable(lua);
    for (const auto& [name, function] : natives) {
        // Only the address is stored, so `natives` must outlive the state; the elements of a map
        // do not move.
        lua_pushlightuserdata(lua, const_cast<native_functions::mapped_type*>(&function));
        lua_pushcclosure(lua, call_native, 1);
        lua_setfield(lua, -2, name.c_str());
    }
    lua_setglobal(lua, "native");

    if (luaL_loadfile(lua, (kit / "init.lua").c_str()) == LUA_OK) {
        // This table is the single argument of the chunk that luaL_loadfile left on the stack.
        push_value(lua, {{"kit", kit},
                         {"modules", modules_in(kit)},
                         {"source", source},
                         {"unit_name", unit_name}});
        if (lua_pcall(lua, 1, 1, 0) == LUA_OK) {
            return read_value(lua, lua_gettop(lua));
        }
    }
    // A failed load and a failed run both leave their error on top. luaL_tolstring also copes with
    // errors that are not strings, and the exception copies the text before the state closes.
    throw std::runtime_error(luaL_tolstring(lua, -1, nullptr));
}

}  // namespace tamsel::pack
