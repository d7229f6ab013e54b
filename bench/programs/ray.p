program ray(output);
{ A floating-point ray tracer: spheres over a checkered plane, one point
  light with shadows, mirror reflections to a fixed depth; the grey levels
  of a few pictures, the light moving, are summed for the checksum. The
  constants are binary fractions, exact in a real, so that a compiler that
  keeps literals in a wider type computes the same pictures. }
const width = 800; height = 600; frames = 6; nspheres = 5; maxdepth = 4;
  far = 1.0e30; eps = 0.00000095367431640625;
type vec = record x, y, z: real end;
  sphere = record centre: vec; radius, refl: real; colour: vec end;
var spheres: array[1..nspheres] of sphere;
  eye, light: vec;
  px, py, frame, total, level: integer;
  c: vec; scale: real;

procedure mk(var v: vec; x, y, z: real);
begin v.x := x; v.y := y; v.z := z end;

function dot(var a, b: vec): real;
begin dot := a.x * b.x + a.y * b.y + a.z * b.z end;

procedure sub(var r: vec; var a, b: vec);
begin r.x := a.x - b.x; r.y := a.y - b.y; r.z := a.z - b.z end;

procedure addscaled(var r: vec; var a: vec; s: real; var b: vec);
begin r.x := a.x + s * b.x; r.y := a.y + s * b.y; r.z := a.z + s * b.z end;

procedure norm(var v: vec);
var l: real;
begin l := sqrt(dot(v, v)); v.x := v.x / l; v.y := v.y / l; v.z := v.z / l end;

procedure place(k: integer; x, y, z, r, refl, cr, cg, cb: real);
begin
  with spheres[k] do
  begin mk(centre, x, y, z); radius := r; mk(colour, cr, cg, cb) end;
  spheres[k].refl := refl
end;

{ The nearest hit along o + t d (d of length 1) beyond eps: its distance,
  and which sphere (0: the plane y = 0, -1: nothing). }
procedure nearest(var o, d: vec; var t: real; var what: integer);
var k: integer; oc: vec; b, cc, disc, s: real;
begin
  t := far; what := -1;
  for k := 1 to nspheres do
  begin
    sub(oc, o, spheres[k].centre);
    b := dot(oc, d);
    cc := dot(oc, oc) - sqr(spheres[k].radius);
    disc := b * b - cc;
    if disc > 0 then
    begin
      s := sqrt(disc);
      if (-b - s > eps) and (-b - s < t) then begin t := -b - s; what := k end
      else if (-b + s > eps) and (-b + s < t) then begin t := -b + s; what := k end
    end
  end;
  if d.y < -eps then
  begin
    s := -o.y / d.y;
    if (s > eps) and (s < t) then begin t := s; what := 0 end
  end
end;

procedure trace(var o, d: vec; depth: integer; var col: vec);
var t, diff, refl, lt: real; what, w2: integer;
  p, n, l, r, base, rc: vec;
begin
  nearest(o, d, t, what);
  if what < 0 then
    mk(col, 0.25 + 0.25 * d.y, 0.375 + 0.25 * d.y, 0.625 + 0.375 * d.y)
  else
  begin
    addscaled(p, o, t, d);
    if what = 0 then
    begin
      mk(n, 0, 1, 0);
      if odd(trunc(p.x + 1000) + trunc(p.z + 1000)) then mk(base, 0.875, 0.875, 0.875)
      else mk(base, 0.125, 0.125, 0.125);
      refl := 0.25
    end
    else
    begin
      sub(n, p, spheres[what].centre); norm(n);
      base := spheres[what].colour; refl := spheres[what].refl
    end;
    sub(l, light, p); lt := sqrt(dot(l, l)); norm(l);
    diff := dot(n, l);
    if diff < 0 then diff := 0
    else
    begin
      nearest(p, l, t, w2);
      if (w2 >= 0) and (t < lt) then diff := 0
    end;
    diff := 0.125 + 0.875 * diff;
    mk(col, base.x * diff, base.y * diff, base.z * diff);
    if (depth < maxdepth) and (refl > 0) then
    begin
      addscaled(r, d, -2 * dot(d, n), n);
      trace(p, r, depth + 1, rc);
      col.x := col.x * (1 - refl) + refl * rc.x;
      col.y := col.y * (1 - refl) + refl * rc.y;
      col.z := col.z * (1 - refl) + refl * rc.z
    end
  end
end;

procedure pixel(px, py: integer; var col: vec);
var d: vec;
begin
  mk(d, (px - width div 2) * scale, (height div 2 - py) * scale + 0.25, 1);
  norm(d);
  trace(eye, d, 0, col)
end;

begin
  place(1, 0, 1, 6, 1, 0.5, 0.875, 0.1875, 0.1875);
  place(2, -2.25, 0.75, 7, 0.75, 0.25, 0.1875, 0.875, 0.1875);
  place(3, 2.125, 0.8125, 5.5, 0.8125, 0.625, 0.1875, 0.3125, 0.875);
  place(4, 0.5, 0.3125, 3.5, 0.3125, 0.1875, 0.875, 0.875, 0.1875);
  place(5, -1, 2.5, 9, 1.25, 0.6875, 0.8125, 0.8125, 0.8125);
  mk(eye, 0, 1.25, 0);
  total := 0; scale := 1 / height;
  for frame := 1 to frames do
  begin
    mk(light, frame - 5, 8, 1);
    for py := 0 to height - 1 do
      for px := 0 to width - 1 do
      begin
        pixel(px, py, c);
        level := trunc(255 * (0.3125 * c.x + 0.5625 * c.y + 0.125 * c.z));
        if level > 255 then level := 255;
        total := total + level
      end
  end;
  writeln('checksum ', total:1)
end.
