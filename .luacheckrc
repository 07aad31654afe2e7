std = "lua54"
max_line_length = 180 -- a spoken sentence reads best unbroken
-- The kit defines its names as globals; `pack` itself provides these two.
allow_defined_top = true
read_globals = { "native", "unit_name" }
